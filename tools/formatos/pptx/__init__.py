"""The parts of a .pptx package, written as XML."""
