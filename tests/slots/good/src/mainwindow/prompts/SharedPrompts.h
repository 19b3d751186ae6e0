/*
 * Declares an accessor that returns the highlights by reference, without copying them.
 */
#pragma once

class PromptHighlights;

class SharedPrompts
{
public:
    PromptHighlights& highlights();
};
