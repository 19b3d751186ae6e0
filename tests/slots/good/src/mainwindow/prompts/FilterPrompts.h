/*
 * Declares a prompt that needs no instance: host, start and filter arrive as arguments.
 */
#pragma once

class PromptHost;

class FilterPrompts
{
public:
    enum class Start { Add, Pattern };
    static bool askNewLocation(PromptHost& host, Start start, FilterData filter, bool retain_original = false,
                               TableView* table = nullptr);
};
