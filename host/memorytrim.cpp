/*
 * Restarts a single-shot timer at each reported change and calls malloc_trim when it runs out, so
 * a burst of changes costs one trim. Without glibc nothing is trimmed.
 */
#include "memorytrim.h"

#include "core/log.h"

#include <QElapsedTimer>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

MemoryTrim::MemoryTrim(QObject *parent) : QObject(parent)
{
    m_still.setSingleShot(true);
    m_still.setInterval(kStillMs);
    connect(&m_still, &QTimer::timeout, this, &MemoryTrim::trim);
}

void MemoryTrim::changed()
{
    m_still.start();
}

void MemoryTrim::trim()
{
#if defined(__GLIBC__)
    QElapsedTimer took;
    took.start();
    malloc_trim(0);
    qCDebug(lcHost) << "memory trimmed in" << took.nsecsElapsed() / 1000 << "us";
#endif
}
