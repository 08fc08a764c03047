// Stand-in: the renderer's own shaders are built in.
