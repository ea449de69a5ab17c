import { createHash } from "node:crypto";
import { describe, expect, it } from "vitest";
import type { Chapter } from "../core/thesisTypes";
import { canonicalJson, chapterHash } from "./chapterHash";

const chapter: Chapter = {
  id: "c1",
  title: "Metodo",
  numbered: true,
  content: { type: "doc", content: [{ type: "paragraph", attrs: { textAlign: null, id: "p1" }, content: [{ type: "text", text: "Città «lente»" }] }] },
};

describe("canonicalJson", () => {
  it("sorts keys at every depth, keeps array order and writes no white space", () => {
    expect(canonicalJson({ b: [3, { z: 1, a: "x y" }], a: null, c: { y: true, x: 1.5 } })).toBe('{"a":null,"b":[3,{"a":"x y","z":1}],"c":{"x":1.5,"y":true}}');
  });

  it("leaves out undefined fields as JSON does", () => {
    expect(canonicalJson({ a: undefined, b: 1 })).toBe('{"b":1}');
  });
});

describe("chapterHash", () => {
  it("is the SHA-256 of the canonical title and content in lower-case hex", async () => {
    const expected = createHash("sha256")
      .update('{"content":{"content":[{"attrs":{"id":"p1","textAlign":null},"content":[{"text":"Città «lente»","type":"text"}],"type":"paragraph"}],"type":"doc"},"title":"Metodo"}', "utf8")
      .digest("hex");
    expect(await chapterHash(chapter)).toBe(expected);
  });

  it("ignores what is not the chapter's text and sees any change of it", async () => {
    const base = await chapterHash(chapter);
    const reordered: Chapter = { ...chapter, content: JSON.parse(JSON.stringify(chapter.content).replace('"textAlign":null,"id":"p1"', '"id":"p1","textAlign":null')) };
    const reviewed: Chapter = { ...reordered, id: "other", numbered: false, approval: { status: "sent", hash: "x", code: "y", sentAt: 1 } };
    expect(await chapterHash(reviewed)).toBe(base);
    expect(await chapterHash({ ...chapter, title: "Metodo " })).not.toBe(base);
    const edited = JSON.parse(JSON.stringify(chapter.content).replace("lente", "lenta"));
    expect(await chapterHash({ ...chapter, content: edited })).not.toBe(base);
  });
});
