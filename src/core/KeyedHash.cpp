/*
 * Keeps the process's one hash key in a function-local static, whose initialisation is
 * thread-safe.
 */
#include "core/KeyedHash.h"

#include <QRandomGenerator>

const HashKey& processHashKey()
{
    static const HashKey key = [] {
        QRandomGenerator* random = QRandomGenerator::system();
        return HashKey{random->generate64(), random->generate64()};
    }();
    return key;
}
