// The Quintrell Editor.
int main() { return 0; }
