import { describe, expect, it } from "vitest";
import { cssString, escapeText, shortAddress, textParagraphs, webAddress } from "./markup";

describe("markup", () => {
  it("escapes both quote characters with the markup characters", () => {
    expect(escapeText(`<b a="1" b='2'>&</b>`)).toBe("&lt;b a=&quot;1&quot; b=&#39;2&#39;&gt;&amp;&lt;/b&gt;");
  });

  it.each([
    ['a "quoted" \\ text', '"a \\"quoted\\" \\\\ text"'],
    ["</style><script>", '"\\3c /style\\3e \\3c script\\3e "'],
    ["line\nbreak", '"line\\a break"'],
  ])("writes %j as a CSS string that cannot close the sheet", (text, css) => {
    expect(cssString(text)).toBe(css);
    expect(cssString(text)).not.toMatch(/<\/style/i);
  });

  it.each([
    ["https://example.org/a b", "https://example.org/a%20b"],
    ["HTTP://Example.org", "http://example.org/"],
    ["javascript:alert(1)", null],
    ["mailto:a@b.it", null],
    ["file:///etc/passwd", null],
    ["www.example.org", null],
    ["", null],
  ])("takes %j as web address %j", (href, url) => {
    expect(webAddress(href)).toBe(url);
  });

  it.each([
    ["https://www.example.org/", 40, "example.org"],
    ["https://www.example.org/path/x?q=1#frag", 40, "example.org/path/x?q=1"],
    ["https://example.org/" + "a".repeat(50), 20, "example.org/aaaaaaa…"],
    ["not an address", 5, "not an address"],
  ])("shortens %j to %i characters", (address, limit, short) => {
    expect(shortAddress(address, limit)).toBe(short);
  });

  it("makes a paragraph at each blank line and keeps single breaks", () => {
    expect(textParagraphs("A mia madre,\n<e> a Luca\n\n\nFine\r\n")).toBe("<p>A mia madre,<br>&lt;e&gt; a Luca</p><p>Fine</p>");
  });
});
