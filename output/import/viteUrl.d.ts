// What the bundler gives this folder: an asset imported with "?url" is its
// address in the built app, and a glob of assets is a map of lazy loaders.
declare module "*?url" {
  const url: string;
  export default url;
}

interface ImportMeta {
  glob<T = unknown>(pattern: string, options: { query: string; import: string }): Record<string, () => Promise<T>>;
}
