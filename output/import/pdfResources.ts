// The reader's data files in the built app: character maps (text in Chinese,
// Japanese and Korean fonts that are not embedded) and the image decoders of
// scanned pages. Each file is an asset of its own, fetched only when a PDF needs it.

type Loaders = Record<string, () => Promise<string>>;

const FILES: Record<string, Loaders> = {
  cMapUrl: import.meta.glob<string>("../../node_modules/pdfjs-dist/cmaps/*.bcmap", { query: "?url", import: "default" }),
  wasmUrl: import.meta.glob<string>("../../node_modules/pdfjs-dist/wasm/*.wasm", { query: "?url", import: "default" }),
};

async function assetBytes(kind: string, filename: string): Promise<Uint8Array> {
  const loaders = FILES[kind] ?? {};
  const key = Object.keys(loaders).find((path) => path.endsWith(`/${filename}`));
  if (!key) throw new Error(`pdf data: no ${kind} file ${filename}`);
  const response = await fetch(await loaders[key]!());
  if (!response.ok) throw new Error(`pdf data: ${filename} (${response.status})`);
  return new Uint8Array(await response.arrayBuffer());
}

/** Hands the reader its data files by name, in place of a folder address the bundle does not have. */
export class BundledPdfData {
  async fetch({ kind, filename }: { kind: string; filename: string }): Promise<Uint8Array> {
    return assetBytes(kind, filename);
  }
}
