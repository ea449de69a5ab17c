import { defineConfig } from "vitest/config";

// The real desktop app under Xvfb: one app at a time, generous time-outs.
export default defineConfig({
  test: {
    include: ["e2e/desktop/**/*.test.ts"],
    environment: "node",
    testTimeout: 120_000,
    hookTimeout: 120_000,
    fileParallelism: false,
    pool: "forks",
  },
});
