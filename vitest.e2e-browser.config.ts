import { defineConfig } from "vitest/config";

// The built front end in Debian's Chromium: one browser at a time, generous time-outs.
export default defineConfig({
  test: {
    include: ["e2e/browser/**/*.test.ts"],
    environment: "node",
    testTimeout: 60_000,
    hookTimeout: 60_000,
    fileParallelism: false,
    pool: "forks",
    maxWorkers: 1,
  },
});
