#include "filetools/MergeFilesConfig.h"

void registerMergeFilesMetaTypes()
{
    qRegisterMetaType<MergeFilesConfig>("MergeFilesConfig");
    qRegisterMetaType<MergeFilesResult>("MergeFilesResult");
}
