// The fingerprint of a chapter as it was sent: any change of its title or text
// gives another one, so an approval never covers words the supervisor did not read.
import type { Chapter } from "../core/thesisTypes";

/** JSON with the keys of every object sorted and no white space: the same value always gives the same text. */
export function canonicalJson(value: unknown): string {
  if (Array.isArray(value)) return `[${value.map((item) => (item === undefined ? "null" : canonicalJson(item))).join(",")}]`;
  if (value !== null && typeof value === "object") {
    const record = value as Record<string, unknown>;
    const keys = Object.keys(record)
      .filter((key) => record[key] !== undefined)
      .sort();
    return `{${keys.map((key) => `${JSON.stringify(key)}:${canonicalJson(record[key])}`).join(",")}}`;
  }
  return JSON.stringify(value) ?? "null";
}

export async function sha256Hex(text: string): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(text)));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

export function chapterHash(chapter: Pick<Chapter, "title" | "content">): Promise<string> {
  return sha256Hex(canonicalJson({ title: chapter.title, content: chapter.content }));
}
