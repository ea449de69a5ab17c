// A small element builder for the node views, which are plain DOM for speed.
export function el<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  className?: string,
  attrs: Record<string, string> = {},
  text?: string,
): HTMLElementTagNameMap[K] {
  const node = document.createElement(tag);
  if (className) node.className = className;
  for (const [name, value] of Object.entries(attrs)) node.setAttribute(name, value);
  if (text !== undefined) node.textContent = text;
  return node;
}

/** Writes only when the text differs, so an unchanged chip costs no layout. */
export function setText(node: HTMLElement, text: string): void {
  if (node.textContent !== text) node.textContent = text;
}

export function setTitle(node: HTMLElement, title: string): void {
  if (node.title !== title) node.title = title;
}

/** The element under `root` whose `data-<name>` equals `value`, whatever characters the value holds. */
export function findByData(root: ParentNode, name: string, value: string): HTMLElement | null {
  for (const node of root.querySelectorAll<HTMLElement>(`[data-${name}]`)) {
    if (node.getAttribute(`data-${name}`) === value) return node;
  }
  return null;
}

/**
 * Fits text fields to their text. All heights are reset before any is read, so a
 * long list costs one layout of the page rather than one per field.
 */
export function fitHeights(fields: readonly HTMLElement[]): void {
  for (const field of fields) field.style.height = "auto";
  const heights = fields.map((field) => field.scrollHeight);
  fields.forEach((field, i) => (field.style.height = `${heights[i]}px`));
}

/** Centres an element of the text. */
export function scrollIntoCentre(element: HTMLElement): void {
  element.scrollIntoView?.({ block: "center" });
}
