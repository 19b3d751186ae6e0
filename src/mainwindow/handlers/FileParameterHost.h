#pragma once

// What the file-parameter commands and their prompts need of the window beyond CommandHost:
// the File Properties page of its utilities panel, which shows every parameter of the active
// table at once, and the pane's memory of the options last shown, which an answer drops so
// that the next prompt does not offer them again. Both belong to the window's shell.
class FileParameterHost
{
public:
    // Opens the utilities panel, animated, on its File Properties page.
    virtual void showFilePropertiesPage() = 0;
    virtual void forgetPromptOptions() = 0;

protected:
    ~FileParameterHost() = default;
};
