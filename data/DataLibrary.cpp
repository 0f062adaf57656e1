// The built-in files are the resources of this library; linking it is all a program does to have them.
