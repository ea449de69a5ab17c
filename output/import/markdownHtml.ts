// Markdown through the published converter, with raw HTML off: a tag written in
// the file comes out as text, never as markup. Loaded only when a file needs it.
export async function markdownToHtml(text: string): Promise<string> {
  const { default: MarkdownIt } = await import("markdown-it");
  return new MarkdownIt({ html: false, linkify: false }).render(text);
}
