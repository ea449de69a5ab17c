import type { Editor } from "@tiptap/core";
import { afterEach, describe, expect, it } from "vitest";
import { makeEditor } from "../../editor/schema/testEditor";
import { defaultTitle, insertResourceLink, normalizeAddress } from "./resourceLinks";

describe("saved link addresses", () => {
  it.each<[string, string | null]>([
    ["  www.unibo.it/biblioteca ", "https://www.unibo.it/biblioteca"],
    ["https://example.org/a b", "https://example.org/a b"],
    ["FTP://files.example.org/x.pdf", "FTP://files.example.org/x.pdf"],
    ["mailto:rossi@example.org", "https://mailto:rossi@example.org"],
    ["javascript://%0Aalert(1)", null],
    ["file:///etc/passwd", null],
    ["   ", null],
  ])("%j is stored as %j", (typed, stored) => {
    expect(normalizeAddress(typed)).toBe(stored);
  });

  it.each([
    ["https://www.treccani.it/enciclopedia", "treccani.it"],
    ["https://dati.istat.it:8080/", "dati.istat.it"],
    ["https://", "https://"],
  ])("a link to %j without a title is called %j", (url, title) => {
    expect(defaultTitle(url)).toBe(title);
  });
});

describe("inserting a saved link", () => {
  let editor: Editor | null = null;
  afterEach(() => editor?.destroy());

  const links = (ed: Editor) => {
    const found: [string, string][] = [];
    ed.state.doc.descendants((node) => {
      const link = node.marks.find((m) => m.type.name === "link");
      if (node.isText && link) found.push([node.text!, link.attrs.href as string]);
    });
    return found;
  };

  it("puts the title with the link and a space at the cursor, or links the selected text", () => {
    editor = makeEditor({ type: "doc", content: [{ type: "paragraph", content: [{ type: "text", text: "Vedi il portale" }] }] });
    editor.commands.setTextSelection(6);
    expect(insertResourceLink(editor, { url: "https://www.istat.it", title: "" })).toBe(true);
    expect(editor.getText()).toBe("Vedi https://www.istat.it il portale");
    editor.commands.setTextSelection({ from: editor.getText().indexOf("portale") + 1, to: editor.getText().length + 1 });
    expect(insertResourceLink(editor, { url: "https://dati.istat.it", title: "Dati" })).toBe(true);
    expect(links(editor)).toEqual([
      ["https://www.istat.it", "https://www.istat.it"],
      ["portale", "https://dati.istat.it"],
    ]);
  });

  it("refuses an address from a thesis file that is not a web address", () => {
    editor = makeEditor({ type: "doc", content: [{ type: "paragraph" }] });
    expect(insertResourceLink(editor, { url: "javascript:alert(1)", title: "Clic" })).toBe(false);
    expect(editor.getText()).toBe("");
  });
});
