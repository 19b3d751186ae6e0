#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

// QG_PERF_CONTROL names the control FIFO of a `perf record -D -1 --control fifo:...` run: a
// driver writes "enable\n" and "disable\n" to it around what the profile is to cover. Without
// the variable, nothing happens.
inline void tellPerf(const char* command)
{
    const QByteArray control = qgetenv("QG_PERF_CONTROL");
    if (control.isEmpty())
        return;
    if (FILE* fifo = std::fopen(control.constData(), "w")) {
        std::fputs(command, fifo);
        std::fclose(fifo);
    }
}
