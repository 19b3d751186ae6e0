/*
 * Declares text helpers, of which only makeCommandLauncherName works without an instance.
 */
#pragma once

class PromptHighlights
{
public:
    PromptHighlights(CommandHost& host);
    QString cellDataToString(Range range) const;
    static QString makeCommandLauncherName(const Command& command);
};
