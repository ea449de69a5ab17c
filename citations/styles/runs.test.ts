import { describe, expect, it } from "vitest";
import { formatBibliographyEntry } from "./format";
import { RunList, runsToHtml, runsToMarkdown, runsToText } from "./runs";
import { book } from "./testSources";

describe("run renderings", () => {
  const runs = [
    { t: "Rossi, ", i: false },
    { t: "Città & \"campagna\"", i: true },
    { t: " ", i: true },
    { t: ", p. 3 < 4 > 2.", i: false },
  ];

  it("writes plain text, HTML and Markdown", () => {
    expect(runsToText(runs)).toBe('Rossi, Città & "campagna" , p. 3 < 4 > 2.');
    expect(runsToHtml(runs)).toBe("Rossi, <i>Città &amp; &quot;campagna&quot;</i><i> </i>, p. 3 &lt; 4 &gt; 2.");
    expect(runsToMarkdown(runs)).toBe('Rossi, *Città & "campagna"* , p. 3 < 4 > 2.');
  });

  it("keeps markup in a source's fields as text in HTML", () => {
    const hostile = { ...book, title: "<script>alert(1)</script>", publisher: '<img src=x onerror="x">' };
    const html = runsToHtml(formatBibliographyEntry(hostile, "apa", "it"));
    expect(html).toBe("Didud, V. (1958). <i>&lt;script&gt;alert(1)&lt;/script&gt;</i> (2ª ed.). &lt;img src=x onerror=&quot;x&quot;&gt;.");
    const parsed = new DOMParser().parseFromString(`<p>${html}</p>`, "text/html");
    expect(parsed.querySelectorAll("script, img")).toHaveLength(0);
  });

  it("merges neighbouring runs of one style and drops empty ones", () => {
    expect(new RunList().add("a").add("").add("b").italic("c").italic("d").add("e").done()).toEqual([
      { t: "ab", i: false },
      { t: "cd", i: true },
      { t: "e", i: false },
    ]);
  });
});
