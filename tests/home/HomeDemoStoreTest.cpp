// Filled in with the demo store's home routes.
