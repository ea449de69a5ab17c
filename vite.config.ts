import { fileURLToPath } from "node:url";
import { build, defineConfig, type Plugin } from "vite";

const here = fileURLToPath(new URL(".", import.meta.url));
const webDir = `${here}build/web`;

// The benchmark's bare editor is served by the host from the app's own assets, so it
// must be in the same output. It is built on its own, after the app: as a second entry
// of the app's build it would pull React and TipTap out into a chunk shared with the
// app, and the app the benchmark measures would no longer load as it ships.
function barePage(): Plugin {
  return {
    name: "folium-bare-page",
    apply: "build",
    async closeBundle() {
      await build({
        configFile: false,
        root: `${here}bench/bare`,
        base: "./",
        publicDir: false,
        logLevel: "warn",
        build: {
          outDir: webDir,
          emptyOutDir: false,
          target: "es2022",
          assetsInlineLimit: 0,
          modulePreload: { polyfill: false },
          chunkSizeWarningLimit: 2000,
          rolldownOptions: {
            input: `${here}bench/bare/bare.html`,
            // @tiptap/react marks itself "use client" for server rendering, which a page in the app never does.
            onwarn(warning, warn) {
              if (warning.code !== "MODULE_LEVEL_DIRECTIVE") warn(warning);
            },
            output: {
              entryFileNames: "assets/bare-[hash].js",
              chunkFileNames: "assets/bare-[name]-[hash].js",
            },
          },
        },
      });
    },
  };
}

// The page lives in shell/; the other subsystem folders are plain imports from it.
export default defineConfig({
  root: "shell",
  base: "./",
  publicDir: false,
  plugins: [barePage()],
  build: {
    outDir: "../build/web",
    emptyOutDir: true,
    target: "es2022",
    // The host serves the bundle from memory; inlined assets would need data: everywhere in the policy.
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
  },
});
