// Fingerprints that tell whether a translation was made from the text as it
// reads now. They are stored in thesis files, so their exact form never changes.

/** 32-bit FNV-1a over the UTF-16 code units, in base 36. */
export function textHash(text: string): string {
  let hash = 2166136261;
  for (let i = 0; i < text.length; i++) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 16777619) >>> 0;
  }
  return hash.toString(36);
}

/** Attributes that belong to one language's editing view or to identity, not to what the block says. */
const VIEW_ATTRS = new Set(["src", "pending", "outdated", "id"]);

function stripped(value: unknown, isAttrs = false): unknown {
  if (Array.isArray(value)) return value.map((item) => stripped(item));
  if (value === null || typeof value !== "object") return value;
  const out: Record<string, unknown> = {};
  for (const [key, item] of Object.entries(value)) {
    if (isAttrs && (VIEW_ATTRS.has(key) || item === null)) continue;
    if (key === "attrs" && item !== null && typeof item === "object" && !Array.isArray(item)) {
      const attrs = stripped(item, true) as Record<string, unknown>;
      if (Object.keys(attrs).length > 0) out[key] = attrs;
      continue;
    }
    out[key] = stripped(item);
  }
  return out;
}

/** JSON with object keys sorted, so equal blocks hash equally whatever order their fields were written in. */
export function canonicalJson(value: unknown): string {
  if (Array.isArray(value)) return `[${value.map(canonicalJson).join(",")}]`;
  if (value === null || typeof value !== "object") return JSON.stringify(value) ?? "null";
  const keys = Object.keys(value).sort();
  return `{${keys.map((k) => `${JSON.stringify(k)}:${canonicalJson((value as Record<string, unknown>)[k])}`).join(",")}}`;
}

export function blockHash(block: unknown): string {
  return textHash(canonicalJson(stripped(block)));
}
