// What the bundler gives this folder: assets imported with "?url" and globs of them.
/// <reference types="vite/client" />
