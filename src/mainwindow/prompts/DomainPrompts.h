#pragma once

class PromptHost;
class Settings;
class ViewShell;

// The map and search-engine domain prompts: the fixed domains, or a custom one typed in a
// second step below a breadcrumb. Whatever is answered is stored as typed in the window's
// setting of the service; the view trims and lower-cases it when it builds an address.
class DomainPrompts
{
public:
    enum class Service { SearchEngine, OnlineMap };
    // The list of fixed domains, or the custom-domain step alone.
    enum class Start { DomainList, CustomDomain };
    static bool ask(PromptHost& host, Settings& settings, ViewShell& shell, Service service, Start start);
};
