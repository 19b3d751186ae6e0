/*
 * Deletes a result's table, nulling the pointer so that a repeated call does nothing, and
 * registers the merge types.
 */
#include "filetools/MergeFilesConfig.h"

#include "model/TableModel.h"

void MergeFilesResult::dropModel()
{
    delete model;
    model = nullptr;
}

void registerMergeFilesMetaTypes()
{
    qRegisterMetaType<MergeFilesConfig>("MergeFilesConfig");
    qRegisterMetaType<MergeFilesResult>("MergeFilesResult");
}
