// Empty on purpose: the precompiled header needs a source file to belong to.
