// The loopback test servers of the network tests, built into this program too.
#include "engine/net/fake_servers.cpp"  // NOLINT(bugprone-suspicious-include)
