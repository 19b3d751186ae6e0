/*
 * Gives callers mutable access to the prompt highlights by reference, not a copy.
 */
#pragma once

class ViewCommands
{
public:
    PromptHighlights& promptHighlights() { return m_highlights; }
};
