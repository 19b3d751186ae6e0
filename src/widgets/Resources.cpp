#include "widgets/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initImages()
{
    Q_INIT_RESOURCE(quillgrid_images);
}

void initCoreResources()
{
    initImages();
}
