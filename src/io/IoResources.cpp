#include "io/IoResources.h"

#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initSchemes()
{
    Q_INIT_RESOURCE(io_resources);
}

void initIoResources()
{
    static std::once_flag once;
    std::call_once(once, initSchemes);
}
