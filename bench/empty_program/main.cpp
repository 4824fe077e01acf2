// Does nothing. Linked with the player's libraries, its run is what starting any process with them
// costs: the floor the start-up benchmark measures the player against.
int main() { return 0; }
