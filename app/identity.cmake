# Filled in with the executable's identity.
