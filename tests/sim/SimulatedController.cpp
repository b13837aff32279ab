// The simulated controller arrives here.
