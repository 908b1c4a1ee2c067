#pragma once

#include <QLoggingCategory>

// Pictures the windows show from the program's folder: the squares and the logo.
Q_DECLARE_LOGGING_CATEGORY(lcPictures)
