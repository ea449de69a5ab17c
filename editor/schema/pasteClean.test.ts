import { afterEach, describe, expect, it, vi } from "vitest";
import type { Editor } from "@tiptap/core";
import { cleanPastedHtml, sanitizePastedHtml } from "./pasteClean";
import type { EditorDoc } from "../../core/thesisTypes";
import { makeEditor, pasteHtml } from "./testEditor";

const WORD = `<html xmlns:o="urn:schemas-microsoft-com:office:office"><head><style>p.MsoNormal{margin:0}</style></head><body>
<!--StartFragment--><h1 class="MsoTitle">Introduzione<o:p></o:p></h1>
<p class="MsoNormal">Primo paragrafo.<o:p>&nbsp;</o:p></p>
<!--[if !supportLists]--><h4 style="mso-list:l0">Dettaglio<o:p></o:p></h4><!--[endif]--><!--EndFragment--></body></html>`;

describe("cleanPastedHtml", () => {
  it.each([
    ["comments", `a<!-- nota -->b<!--[if gte mso 9]><xml>x</xml><![endif]-->c`, "abc"],
    ["Word paragraph marks", `<p>x<o:p>&nbsp;</o:p></p><p>y<o:p></o:p></p>`, "<p>x</p><p>y</p>"],
    ["h1 to h2", `<h1 class="t">T</h1>`, `<h2 class="t">T</h2>`],
    ["h4, h5, h6 to h3", `<h4>a</h4><H5>b</H5><h6 id="x">c</h6>`, `<h3>a</h3><h3>b</h3><h3 id="x">c</h3>`],
    ["h2, h3 and other tags untouched", `<h2>a</h2><h3>b</h3><hr><header>c</header>`, `<h2>a</h2><h3>b</h3><hr><header>c</header>`],
  ])("%s", (_name, input, output) => expect(cleanPastedHtml(input)).toBe(output));
});

describe("sanitizePastedHtml", () => {
  it("takes away script, handlers, frames and script addresses", () => {
    const out = sanitizePastedHtml(
      `<p onclick="x()">a<script>alert(1)</script><img src=x onerror="alert(1)"><a href="javascript:alert(1)">l</a></p>` +
        `<iframe src="https://evil.example/"></iframe><div data-youtube-video><iframe src="javascript:alert(1)"></iframe></div>` +
        `<style>*{}</style><form><input></form>`,
    );
    const host = document.createElement("div");
    host.innerHTML = out;
    expect(host.querySelectorAll("script, iframe, style, form, input, [onclick], [onerror]")).toHaveLength(0);
    expect(host.querySelector("a")?.getAttribute("href") ?? null).toBeNull();
  });

  it("keeps what the schema reads: data attributes, alignment and video players", () => {
    const input =
      `<p style="text-align: center;" data-id="p1">a</p><span data-cite="" data-source="s1"></span>` +
      `<div data-youtube-video=""><iframe src="https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ"></iframe></div>`;
    const host = document.createElement("div");
    host.innerHTML = sanitizePastedHtml(input);
    expect(host.querySelector("p")!.getAttribute("style")).toContain("text-align: center");
    expect(host.querySelector("p")!.dataset.id).toBe("p1");
    expect(host.querySelector("span[data-cite]")!.getAttribute("data-source")).toBe("s1");
    expect(host.querySelector("[data-youtube-video] iframe")!.getAttribute("src")).toContain("youtube-nocookie.com");
  });
});

describe("pasting into the chapter editor", () => {
  let editor: Editor;
  afterEach(() => editor.destroy());

  it("turns a Word fragment into headings of level 2 and 3 with no stray tags", () => {
    editor = makeEditor("<p></p>");
    pasteHtml(editor, WORD);
    const blocks = (editor.getJSON() as EditorDoc).content.filter((n) => n.content);
    expect(blocks.map((n) => [n.type, n.attrs?.level, n.content![0]!.text])).toEqual([
      ["heading", 2, "Introduzione"],
      ["paragraph", undefined, "Primo paragrafo."],
      ["heading", 3, "Dettaglio"],
    ]);
    expect(editor.getHTML()).not.toMatch(/o:p|<!--|mso|<h1|<h4|style>/);
  });

  it("reads a plain figure with an image as a figure of width 80 captioned from figcaption", () => {
    editor = makeEditor("<p></p>");
    pasteHtml(editor, `<figure><img src="https://example.org/a.png"><figcaption> Mappa del quartiere </figcaption></figure>`);
    const figure = (editor.getJSON() as EditorDoc).content.find((n) => n.type === "figure");
    expect(figure?.attrs).toMatchObject({ width: 80, caption: "Mappa del quartiere", src: "https://example.org/a.png", imageId: null });
  });

  it("runs nothing from pasted markup", () => {
    const ran = vi.fn();
    (globalThis as { pasted?: () => void }).pasted = ran;
    editor = makeEditor("<p></p>");
    pasteHtml(editor, `<p>testo<img src="x" onerror="pasted()"><script>pasted()</script><a href="javascript:pasted()">link</a></p>`);
    document.body.append(editor.view.dom);
    expect(editor.getText()).toMatch(/testo[\s\S]*link/);
    expect(editor.getHTML()).not.toMatch(/script|onerror|javascript/i);
    expect(editor.view.dom.querySelectorAll("script, [onerror], a[href]")).toHaveLength(0);
    expect(ran).not.toHaveBeenCalled();
    editor.view.dom.remove();
  });

  it("hands pasted image files to the hook and ignores the rest of the paste", () => {
    const onPasteImages = vi.fn();
    editor = makeEditor("<p>prima</p>", { onPasteImages });
    const image = new File([new Uint8Array([137, 80, 78, 71])], "grafico.png", { type: "image/png" });
    const text = new File(["x"], "note.txt", { type: "text/plain" });
    const event = new Event("paste", { bubbles: true, cancelable: true }) as ClipboardEvent;
    Object.defineProperty(event, "clipboardData", {
      value: { files: [image, text], types: ["Files", "text/html"], getData: (t: string) => (t === "text/html" ? "<p>dopo</p>" : "dopo") },
    });
    editor.view.dom.dispatchEvent(event);
    expect(onPasteImages).toHaveBeenCalledWith([image], editor);
    expect(editor.getText()).toBe("prima");
  });
});
