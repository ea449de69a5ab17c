// A stand-in for the host's piece store in tests: it keeps the pieces of the last
// file it wrote and assembles the next file from references to them.
import type { IndexPart, WritePart } from "./thesisWriter";

export const FAKE_AUTOSAVE_SLOT = "<automatic copy>";

export function fakePieceHost(disk: Map<string, string>) {
  let staged = new Map<string, string>();
  let held = new Map<string, string>();
  const sent: { name: string; keys: string[] }[] = [];

  const utf8 = new TextEncoder();
  // Every text reaches the real host as UTF-8, where half of a surrogate pair is no text at all.
  const asHostReadsIt = (text: string) => new TextDecoder().decode(utf8.encode(text));

  function handle(name: string, args: Record<string, unknown>): { missing: string[] } | { indexed: boolean } | null | undefined {
    if (name === "thesis_index") {
      const file = disk.get(args.autosave ? FAKE_AUTOSAVE_SLOT : String(args.path));
      if (file === undefined) return { indexed: false };
      const bytes = utf8.encode(file);
      const next = new Map<string, string>();
      let at = 0;
      for (const part of args.parts as IndexPart[]) {
        const length = typeof part === "string" ? utf8.encode(part).length : part.length;
        const text = new TextDecoder().decode(bytes.subarray(at, at + length));
        if (typeof part === "string" ? text !== part : at + length > bytes.length) return { indexed: false };
        if (typeof part !== "string") next.set(part.piece, text);
        at += length;
      }
      if (at !== bytes.length) return { indexed: false };
      held = next;
      return { indexed: true };
    }
    if (name === "thesis_pieces") {
      const pairs = args.pieces as [string, string][];
      sent.push({ name, keys: pairs.map(([key]) => key) });
      for (const [key, text] of pairs) staged.set(key, (staged.get(key) ?? "") + asHostReadsIt(text));
      return null;
    }
    if (name !== "thesis_write") return undefined;
    // A run stands for its pieces with its literal between each two, as the host reads it.
    const parts = (args.parts as WritePart[]).flatMap((part): (string | { piece: string })[] =>
      typeof part === "object" && "pieces" in part
        ? part.pieces.split(" ").flatMap((piece, i) => (i === 0 ? [{ piece }] : [part.between, { piece }]))
        : [part],
    );
    const text = (part: string | { piece: string }) => (typeof part === "string" ? asHostReadsIt(part) : (staged.get(part.piece) ?? held.get(part.piece)));
    const missing = [...new Set(parts.filter((p) => text(p) === undefined).map((p) => (p as { piece: string }).piece))];
    sent.push({ name, keys: missing });
    if (missing.length > 0) return { missing };
    const file = parts.map(text).join("");
    if (args.autosave) disk.set(FAKE_AUTOSAVE_SLOT, file);
    if (typeof args.path === "string") disk.set(args.path, file);
    const next = new Map<string, string>();
    for (const part of parts) if (typeof part !== "string") next.set(part.piece, text(part)!);
    held = next;
    staged = new Map();
    return { missing: [] };
  }

  return {
    handle,
    sent,
    /** What happens when the host's file was replaced behind its back, or after a restart. */
    forget: () => void (held = new Map()),
    stagedKeys: () => sent.filter((s) => s.name === "thesis_pieces").flatMap((s) => s.keys),
  };
}
