#pragma once

#include <QString>

#include <array>

// The sample table "Tutorial (Fake Data).csv" that the tutorial walks through:
// a header row and 100 rows of made-up people.

struct TutorialRow
{
    const char* lastName;
    const char* firstName;
    const char* birthdate; // YYYY-MM-DDTHH:MM:00Z
    const char* income;
};

inline constexpr int kTutorialDataRows = 100;

// The header texts "ID", "Last Name", "First Name", "Birthdate", "Income".
const std::array<const char*, 5>& tutorialHeader();
// The fixed data rows, without their ID (the row's index).
const std::array<TutorialRow, kTutorialDataRows>& tutorialRows();

// Writes the sample to tutorialFilePath(), replacing any file of that name.
// A failed save leaves the old file or none; nothing is reported.
void makeTutorialFile();
// The same at a given path; returns whether the save succeeded.
bool makeTutorialFile(const QString& path);
