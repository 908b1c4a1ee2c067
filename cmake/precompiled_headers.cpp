// The source file of the targets that only build precompiled headers for the
// others (cmake/KelvorPrecompiledHeaders.cmake): it needs none of its own.
