import { defineConfig } from "vite";

// The page lives in shell/; the other subsystem folders are plain imports from it.
export default defineConfig({
  root: "shell",
  base: "./",
  publicDir: false,
  build: {
    outDir: "../build/web",
    emptyOutDir: true,
    target: "es2022",
    // The host serves the bundle from memory; inlined assets would need data: everywhere in the policy.
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
  },
});
