// Breaking one block across two pages: its line boxes, where the first part must
// end so that it and the notes called in it fit, and the cut itself. Ranges do
// the cutting, so inline markup open at the cut (an <em>, a link) is closed on
// the first page and opened again on the next.

export interface LineBox {
  top: number;
  bottom: number;
}

/** The block's lines, top to bottom, from the boxes of its text. */
export function lineBoxes(block: Element): LineBox[] {
  const range = block.ownerDocument.createRange();
  range.selectNodeContents(block);
  const rects = Array.from(range.getClientRects())
    .filter((r) => r.height > 0 && r.width > 0)
    .sort((a, b) => a.top - b.top);
  const lines: LineBox[] = [];
  for (const rect of rects) {
    const last = lines[lines.length - 1];
    // A superscript or a smaller inline box sits inside the line it belongs to.
    if (last && rect.top < last.bottom - 2) last.bottom = Math.max(last.bottom, rect.bottom);
    else lines.push({ top: rect.top, bottom: rect.bottom });
  }
  return lines;
}

function textNodes(block: Element, skip: (node: Node) => boolean): Text[] {
  const walker = block.ownerDocument.createTreeWalker(block, NodeFilter.SHOW_TEXT);
  const out: Text[] = [];
  for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
    if (!skip(node) && (node as Text).data.length > 0) out.push(node as Text);
  }
  return out;
}

/** The first text position whose character begins at or below `top`. */
export function positionAtLine(block: Element, top: number, skip: (node: Node) => boolean): { node: Text; offset: number } | null {
  const nodes = textNodes(block, skip);
  const starts: number[] = [];
  let total = 0;
  for (const node of nodes) {
    starts.push(total);
    total += node.data.length;
  }
  const range = block.ownerDocument.createRange();
  const at = (index: number): { node: Text; offset: number } => {
    let i = starts.length - 1;
    while (i > 0 && starts[i]! > index) i--;
    return { node: nodes[i]!, offset: index - starts[i]! };
  };
  const charTop = (index: number): number => {
    const { node, offset } = at(index);
    range.setStart(node, offset);
    range.setEnd(node, offset + 1);
    const rects = Array.from(range.getClientRects()).filter((r) => r.height > 0);
    return rects.length === 0 ? -Infinity : rects[rects.length - 1]!.top;
  };
  let lo = 0;
  let hi = total;
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    if (charTop(mid) >= top - 1) hi = mid;
    else lo = mid + 1;
  }
  if (lo >= total) return null;
  // A cut never leaves the next line starting with the space the break swallowed.
  let index = lo;
  while (index < total && /\s/.test(at(index).node.data[at(index).offset]!)) index++;
  return index >= total ? null : at(index);
}

/** Moves everything from the position to the end of `block` into a shallow copy of it, which is returned. */
export function cutAt(block: Element, position: { node: Text; offset: number }): Element {
  const range = block.ownerDocument.createRange();
  range.setStart(position.node, position.offset);
  range.setEnd(block, block.childNodes.length);
  const rest = block.cloneNode(false) as Element;
  rest.removeAttribute("id");
  rest.appendChild(range.extractContents());
  return rest;
}
