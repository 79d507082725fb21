// Lets a layer without sources of its own be a target.
