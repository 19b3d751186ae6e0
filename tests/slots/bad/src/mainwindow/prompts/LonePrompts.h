/*
 * Declares prompts that work through a host the caller passes by reference.
 */
#pragma once

class LonePrompts
{
public:
    enum class Kind { One };

    bool ask(PromptHost& host);
    static bool askAfter(Kind kind, PromptHost& host);
};
