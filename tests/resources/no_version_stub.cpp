// A Windows program without any resource: GetFileVersionString must give "0" for it.
int main() { return 0; }
