// The buttons that open and close the side panels.
import { useEffect, useState } from "react";
import type { PanelName } from "../core/thesisStore";
import { useThesis, useThesisStore } from "../core/useThesis";
import { t } from "../base/i18n";
import { aiEnvironment } from "./aiEnvironment";
import { proofStore } from "./proofreading";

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

/** The suggestion cards when there are any, else the chapter's spelling marks; its own component, so a change redraws only the badge. */
function AssistantBadge() {
  const read = () => aiEnvironment.assistant.getState().cards.length || proofStore.getState().proofCount;
  const [count, setCount] = useState(read);
  useEffect(() => {
    const update = () => setCount(read());
    const stopCards = aiEnvironment.assistant.subscribe(update);
    const stopMarks = proofStore.subscribe(update);
    return () => {
      stopCards();
      stopMarks();
    };
  }, []);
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
          {b.panel === "assistant" && <AssistantBadge />}
        </button>
      ))}
    </div>
  );
}
