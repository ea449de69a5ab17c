// The buttons that open and close the side panels.
import { useEffect, useState } from "react";
import type { PanelName } from "../core/thesisStore";
import { useThesis, useThesisStore } from "../core/useThesis";
import { t } from "../base/i18n";
import { aiEnvironment } from "./aiEnvironment";

interface PanelButton {
  panel: PanelName;
  label: () => string;
  title?: () => string;
}

const BUTTONS: PanelButton[] = [
  { panel: "sources", label: () => t("Bibliografia") },
  { panel: "resources", label: () => t("Risorse e link") },
  { panel: "images", label: () => t("Immagini") },
  { panel: "links", label: () => t("Collegamenti interni") },
  {
    panel: "assistant",
    label: () => t("Assistente"),
    title: () => `${t("Assistente di scrittura: correttore, sinonimi, contrari, modi di dire, suggerimenti")} (Ctrl+Shift+A)`,
  },
];

/** The number of suggestion cards, in its own component so a new card redraws only the badge. */
function CardBadge() {
  const [count, setCount] = useState(() => aiEnvironment.assistant.getState().cards.length);
  useEffect(() => aiEnvironment.assistant.subscribe((s) => setCount(s.cards.length)), []);
  return count > 0 ? <span className="badge">{count}</span> : null;
}

export function PanelButtons() {
  const thesisStore = useThesisStore();
  const open = useThesis((s) => s.panel);
  if (BUTTONS.length === 0) return null;
  return (
    <div className="panel-buttons" role="toolbar">
      {BUTTONS.map((b) => (
        <button
          key={b.panel}
          type="button"
          aria-pressed={open === b.panel}
          title={b.title?.()}
          onClick={() => thesisStore.getState().setPanel(b.panel)}
        >
          {b.label()}
          {b.panel === "assistant" && <CardBadge />}
        </button>
      ))}
    </div>
  );
}
