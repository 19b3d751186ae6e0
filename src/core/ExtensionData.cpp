/*
 * Registers both types by name, as queued connections need.
 */
#include "core/ExtensionData.h"

void registerExtensionDataMetaTypes()
{
    qRegisterMetaType<ExtensionData>("ExtensionData");
    qRegisterMetaType<ExtensionDataVec>("ExtensionDataVec");
}
