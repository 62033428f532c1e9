// Compiles nothing of its own: the target that holds the test programs' precompiled headers.
