// Calls by name that the check names, and calls beside them that it passes.

void byName(QObject* worker, Window* window, int index)
{
    QMetaObject::invokeMethod(worker, "resetSortState", Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(
        window,
        "commandRunCliCommand", Q_ARG(int, index));
    QObject::connect(worker, SIGNAL(doneSignal(bool)), window, SLOT(onDone(bool)));
}

void checked(QObject* worker, Window* window, int index)
{
    QMetaObject::invokeMethod(worker, &Worker::resetSortState, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(window, [window, index] { window->showMessage("keepText"); });
    QObject::connect(worker, &Worker::doneSignal, window, &Window::onDone);
}
