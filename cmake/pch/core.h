#pragma once
// Precompiled header of the libraries and tests that use QtCore only. It holds the
// headers that most sources include: a lean header loads faster than the umbrella
// <QtCore>, whose precompiled form costs more to load than it saves.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
