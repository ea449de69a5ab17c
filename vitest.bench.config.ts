import { defineConfig } from "vitest/config";

// Benchmarks print figures; they run one at a time so they don't disturb each other.
export default defineConfig({
  test: {
    include: ["bench/**/*.bench.test.ts"],
    environment: "node",
    testTimeout: 600_000,
    hookTimeout: 120_000,
    fileParallelism: false,
    pool: "forks",
    disableConsoleIntercept: true,
  },
});
