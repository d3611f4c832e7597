// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

// The events panel beside the game's window: it shows each event of the game as it fires
// (the game sends what changed four times a second) and holds it between two events on
// request. What it shows, and every word and colour it shows it with, the game sends
// when the panel opens (src/eventview/page/eventview_web.cpp); the panel decides nothing
// of its own but its layout. The page loads it with the game's code (index.html), and
// is told when the window shows (the event "zielfeld:shown"); the panel tells the page
// when its size changes ("zielfeld:panel"), so that the page fits it anew, and what
// changes the game by hand (changespanel.js) when it has laid itself out
// ("zielfeld:eventsopened").
"use strict";
(() => {
    const part = id => document.getElementById("events-" + id);
    const panel = document.getElementById("events");
    const canvas = document.getElementById("screen");
    const eventsLink = document.getElementById("events-link");
    const panelState = {side: null, wanted: new URLSearchParams(location.search).has("ereignisse"), open: false,
                    opening: null, lines: [], codeText: null, selected: -1, focused: 0, waiting: "",
                    levels: [], places: [], zoom: 100, frameAsked: false, wake: 0};

    const resized = () => document.dispatchEvent(new Event("zielfeld:panel"));

    function showEvents(open) {
        panelState.wanted = open;
        eventsLink.textContent = open ? "Ereignisse verbergen" : "Ereignisse zeigen";
        history.replaceState(null, "", location.pathname + (open ? "?ereignisse" : ""));
        if (!panelState.side || open === panelState.open)
            return;
        panelState.open = open;
        panelState.side.command(open ? "open" : "close");
        panel.hidden = !open || canvas.style.visibility !== "visible";
        resized();
    }
    eventsLink.addEventListener("click", click => {
        click.preventDefault();
        showEvents(!panelState.wanted);
    });
    if (panelState.wanted)
        eventsLink.textContent = "Ereignisse verbergen";
    document.addEventListener("zielfeld:shown", () => {
        panel.hidden = !panelState.open;
        resized();
    });

    window.zielfeldEventsOffered = side => {
        panelState.side = side;
        if (panelState.wanted)
            showEvents(true);
    };

    window.zielfeldEventsUpdate = update => {
        if (update.failed)
            return void (part("status").textContent = update.failed);
        if (update.columns)
            return void layOut(update);
        const rows = part("table").tBodies[0].rows, columns = panelState.opening.changingColumns;
        for (const [row, ...texts] of update.cells)
            texts.forEach((text, index) => setIfChanged(rows[row].cells[columns[index]], "textContent", text));
        addLines(update.lines);
        if (update.code)
            showCode(update.code);
        showState(update.state, !!update.code);
        if (update.places !== undefined)
            setIfChanged(part("places"), "textContent", update.places);
        showChosen(update.selected);
        showWaiting(update.waiting);
        lookAtLights();
        setIfChanged(part("dropped"), "textContent", update.dropped);
        setIfChanged(part("dropped"), "hidden", !update.dropped);
        setIfChanged(part("status"), "textContent", update.status);
        setIfChanged(part("hold"), "disabled", update.held);
        setIfChanged(part("resume"), "disabled", !update.held);
        tell(update.said);
    };

    // A property of the page written only where it changes, as each write lays it out anew.
    function setIfChanged(element, property, value) {
        if (element[property] !== value)
            element[property] = value;
    }

    function headCells(titles) {
        return titles.map(title => {
            const cell = document.createElement("th");
            cell.scope = "col";
            cell.textContent = title;
            return cell;
        });
    }

    // The words, the looks, the table's columns and rows, the state's rows and the
    // drawing's controls, once when the panel opens.
    function layOut(opening) {
        panelState.opening = opening;
        for (const element of panel.querySelectorAll("[data-label]"))
            element.textContent = opening.labels[element.dataset.label];
        for (const element of panel.querySelectorAll("[data-region]")) {
            const [name, description] = opening.regions[element.dataset.region];
            element.setAttribute("aria-label", name);
            element.setAttribute("aria-description", description);
        }
        part("table").caption.textContent = opening.regions.bindings[1];
        part("state").caption.textContent = opening.regions.state[1];
        style(opening.looks);
        const head = part("table").tHead.rows[0], body = part("table").tBodies[0];
        head.replaceChildren(...headCells(opening.columns));
        body.replaceChildren(...opening.rows.map((cells, index) => {
            const row = document.createElement("tr");
            row.tabIndex = index === 0 ? 0 : -1;
            row.setAttribute("aria-selected", "false");
            cells.forEach((text, column) => {
                const cell = document.createElement(column === 0 ? "th" : "td");
                if (column === 0)
                    cell.scope = "row";
                if (opening.numberColumns.includes(column))
                    cell.className = "number";
                cell.textContent = text;
                row.appendChild(cell);
            });
            return row;
        }));
        panelState.selected = -1;
        panelState.focused = 0;
        part("state").tHead.rows[0].replaceChildren(...headCells(opening.stateColumns));
        part("state").tBodies[0].replaceChildren(...opening.stateNames.map(name => {
            const row = document.createElement("tr"), head = document.createElement("th");
            head.scope = "row";
            head.textContent = name;
            // The value a text of its own, beside which a value is changed by hand.
            const value = document.createElement("td");
            value.append(document.createElement("span"));
            row.append(head, value, document.createElement("td"));
            return row;
        }));
        part("log-lines").replaceChildren();
        panelState.lines = [];
        panelState.codeText = null;
        panelState.waiting = "";
        // What a screen reader was told before the panel closed is not told again.
        part("said").replaceChildren();
        panelState.levels = opening.controls.map(() => 0);
        panelState.places = opening.controls.map(control => control.place.slice(0, 2));
        sizeDrawing();
        document.dispatchEvent(new CustomEvent("zielfeld:eventsopened", {detail: {opening, side: panelState.side}}));
    }

    // The game's colours of the code's tokens, and its mark of a line that changed state
    // (a strong ground, a bar and bold), for the code and the state alike.
    function style(looks) {
        let sheet = document.getElementById("events-looks");
        if (!sheet) {
            sheet = document.createElement("style");
            sheet.id = "events-looks";
            document.head.appendChild(sheet);
        }
        const rules = looks.tokens.map(([colour, bold, italic], kind) =>
            `#events-code .kind${kind} { color: ${colour}; font-weight: ${bold ? "bold" : "normal"}; `
            + `font-style: ${italic ? "italic" : "normal"}; }`);
        const bold = looks.litBold ? "bold" : "normal";
        rules.push(`#events-code > div.lit { background: ${looks.litGround}; border-left-color: ${looks.litBar}; `
            + `font-weight: ${bold}; }`,
                   `#events-state tr.changed { background: ${looks.litGround}; font-weight: ${bold}; }`,
                   `#events-state tr.changed > th { border-left: 0.4em solid ${looks.litBar}; }`);
        sheet.textContent = rules.join("\n");
    }

    // A row chosen, by the mouse or the keys, shows its handler's code; the rows take the
    // focus one at a time (the arrows, Home and End move it), and Enter or Space chooses.
    const rowsBody = part("table").tBodies[0];
    function choose(index) {
        focusRow(index);
        panelState.side.command("select " + index);
    }
    function focusRow(index) {
        const rows = rowsBody.rows;
        if (!rows.length)
            return;
        index = Math.max(0, Math.min(rows.length - 1, index));
        rows[panelState.focused].tabIndex = -1;
        rows[index].tabIndex = 0;
        rows[index].focus();
        panelState.focused = index;
    }
    // A row's own control (its handler's choice) takes the keys and keeps the focus.
    const onControl = happened => happened.target.closest("select, input, button");
    rowsBody.addEventListener("click", click => {
        const row = click.target.closest("tr");
        if (row && onControl(click))
            panelState.side.command("select " + row.sectionRowIndex);
        else if (row)
            choose(row.sectionRowIndex);
    });
    rowsBody.addEventListener("keydown", key => {
        if (onControl(key))
            return;
        const moves = {ArrowDown: 1, ArrowUp: -1, PageDown: 10, PageUp: -10};
        if (key.key in moves)
            focusRow(panelState.focused + moves[key.key]);
        else if (key.key === "Home" || key.key === "End")
            focusRow(key.key === "Home" ? 0 : rowsBody.rows.length - 1);
        else if (key.key === "Enter" || key.key === " ")
            choose(panelState.focused);
        else
            return;
        key.preventDefault();
    });

    // The row the game shows the code of, as it says: chosen until the player acts.
    function showChosen(selected) {
        if (selected === panelState.selected)
            return;
        const rows = rowsBody.rows;
        if (rows[panelState.selected]) {
            rows[panelState.selected].classList.remove("chosen");
            rows[panelState.selected].setAttribute("aria-selected", "false");
        }
        if (rows[selected]) {
            rows[selected].classList.add("chosen");
            rows[selected].setAttribute("aria-selected", "true");
        }
        panelState.selected = selected;
    }

    // The code the game shows, each line a line of its own for a screen reader; laid out
    // anew only where it is another handler's. A lit line is marked, for the eye, with
    // the game's mark and what it did beside it; for a screen reader, as a marked line
    // whose description says what it did; and it is scrolled into view.
    function showCode(code) {
        setIfChanged(part("code-title"), "textContent", code.title);
        const box = part("code"), text = code.lines.map(([line]) => line).join("\n");
        if (panelState.codeText !== text) {
            panelState.codeText = text;
            box.replaceChildren(...code.lines.map(codeLine));
        }
        Array.from(box.children).forEach((line, index) => markLine(line, code.glosses[code.lit.indexOf(index)]));
        if (code.lit.length)
            box.scrollTop = box.children[code.lit[0]].offsetTop - box.offsetTop - 8;
    }

    function codeLine([line, tokens]) {
        const element = document.createElement("div"), mark = document.createElement("span");
        mark.className = "mark";
        mark.setAttribute("aria-hidden", "true");
        element.append(mark);
        let at = 0;
        for (const [start, length, kind] of tokens) {
            element.append(line.slice(at, start));
            const piece = document.createElement("span");
            piece.className = "kind" + kind;
            piece.textContent = line.slice(start, start + length);
            element.append(piece);
            at = start + length;
        }
        element.append(line.slice(at) || (line ? "" : " "));
        return element;
    }

    function markLine(line, gloss) {
        const lit = gloss !== undefined;
        if (lit === line.classList.contains("lit") && (!lit || line.getAttribute("aria-description") === gloss))
            return;
        line.classList.toggle("lit", lit);
        line.firstChild.textContent = lit ? panelState.opening.looks.litMark : "";
        line.querySelector(".gloss")?.remove();
        if (lit) {
            line.setAttribute("role", "mark");
            line.setAttribute("aria-description", gloss);
            const said = document.createElement("span");
            said.className = "gloss";
            said.setAttribute("aria-hidden", "true");
            said.textContent = gloss;
            line.append(said);
        } else {
            line.removeAttribute("role");
            line.removeAttribute("aria-description");
        }
    }

    function showState(rows, codeChanged) {
        const body = part("state").tBodies[0];
        for (const [index, value, changed, marked] of rows) {
            const row = body.rows[index];
            setIfChanged(row.cells[1].firstChild, "textContent", value);
            setIfChanged(row.cells[2], "textContent", changed);
            setIfChanged(row, "className", marked ? "changed" : "");
        }
        // What the call shown changed in view, the first of it at least; and, for a
        // class, said in one line below its code.
        const marked = codeChanged && body.querySelector("tr.changed");
        if (marked)
            part("state-box").scrollTop = marked.offsetTop - part("state").tHead.offsetHeight;
        if (rows.length)
            setIfChanged(part("changes"), "textContent", Array.from(body.querySelectorAll("tr.changed"),
                row => `${row.cells[0].textContent}: ${row.cells[2].textContent}`).join(" · "));
    }

    // While held, the events that wait, in the order they will run.
    function showWaiting(waiting) {
        const text = waiting.join("\n");
        if (text === panelState.waiting)
            return;
        panelState.waiting = text;
        const list = part("waiting");
        list.hidden = !waiting.length;
        list.replaceChildren(...waiting.map((title, index) => {
            const line = document.createElement("div");
            line.textContent = `${index + 1}. ${title}`;
            return line;
        }));
    }

    // The log keeps as many lines as the game's view does, the oldest first, in blocks
    // of the lines of one update each: a block a refresh, however many lines it holds.
    function addLines(lines) {
        const kept = panelState.opening.kept;
        if (!lines.length)
            return;
        const block = document.createElement("div");
        block.textContent = lines.slice(-kept).join("\n");
        part("log-lines").appendChild(block);
        panelState.lines.push(Math.min(lines.length, kept));
        let total = panelState.lines.reduce((sum, count) => sum + count, 0);
        const blocks = part("log-lines");
        while (total - panelState.lines[0] >= kept) {
            total -= panelState.lines.shift();
            blocks.firstChild.remove();
        }
        if (total > kept) {
            const first = blocks.firstChild, text = first.textContent;
            let cut = -1;
            for (let dropped = 0; dropped < total - kept; ++dropped)
                cut = text.indexOf("\n", cut + 1);
            first.textContent = text.slice(cut + 1);
            panelState.lines[0] -= total - kept;
        }
    }

    // What a screen reader is told, as the game says, one announcement a line.
    function tell(said) {
        if (!said.length)
            return;
        const region = part("said"), line = document.createElement("p");
        line.textContent = said.join(" ");
        region.appendChild(line);
        while (region.childElementCount > 20)
            region.firstElementChild.remove();
    }

    // One zoom for all of the panel's text and drawing, by its buttons or Ctrl+Plus and
    // Ctrl+Minus (Ctrl+0 back to the smallest) while the panel has the focus.
    function zoomTo(percent) {
        const [smallest, largest] = panelState.opening ? panelState.opening.looks.zoom : [100, 100];
        panelState.zoom = Math.max(smallest, Math.min(largest, percent));
        panel.style.setProperty("--zoom", String(panelState.zoom / 100));
        part("zoom").textContent = `${panelState.zoom} %`;
        part("zoom-out").disabled = panelState.zoom <= smallest;
        part("zoom-in").disabled = panelState.zoom >= largest;
        sizeDrawing();
        resized();
    }
    const zoomStep = () => panelState.opening.looks.zoom[2];
    part("zoom-in").addEventListener("click", () => zoomTo(panelState.zoom + zoomStep()));
    part("zoom-out").addEventListener("click", () => zoomTo(panelState.zoom - zoomStep()));
    panel.addEventListener("keydown", key => {
        if (!key.ctrlKey || !panelState.opening)
            return;
        const zooms = {"+": zoomStep(), "=": zoomStep(), "-": -zoomStep(), "0": -Infinity};
        if (!(key.key in zooms))
            return;
        key.preventDefault();
        zoomTo(zooms[key.key] === -Infinity ? panelState.opening.looks.zoom[0] : panelState.zoom + zooms[key.key]);
    });
    part("presenting").addEventListener("change", change => {
        panel.classList.toggle("presenting", change.target.checked);
        resized();
    });
    part("show-tables").addEventListener("change", change => panel.classList.toggle("tables", change.target.checked));

    // The drawing of the window, its controls lit and placed as the game says (its lights,
    // looked at with each update): looked at again with the next frame while a light
    // fades, and when one is due to, drawn only where a light changed.
    function lookAtLights() {
        if (!panelState.open || !panelState.opening || part("origin").hidden)
            return;
        const lights = panelState.side.lights();
        if (!lights)
            return;
        clearTimeout(panelState.wake);
        if (lights.next === 0 && !panelState.frameAsked) {
            panelState.frameAsked = true;
            requestAnimationFrame(() => {
                panelState.frameAsked = false;
                lookAtLights();
            });
        } else if (lights.next > 0) {
            panelState.wake = setTimeout(lookAtLights, lights.next);
        }
        setIfChanged(part("latest"), "textContent", lights.latest);
        if (lights.changed) {
            panelState.levels = lights.levels;
            panelState.places = panelState.levels.map((_, item) => lights.places.slice(2 * item, 2 * item + 2));
            drawLights();
        }
    }

    function sizeDrawing() {
        if (!panelState.opening)
            return;
        const outline = part("outline"), [width, height] = panelState.opening.drawing;
        const scale = panelState.opening.looks.light.scale * panelState.zoom / 100, ratio = window.devicePixelRatio || 1;
        outline.style.width = `${Math.round(width * scale)}px`;
        outline.style.height = `${Math.round(height * scale)}px`;
        outline.width = Math.round(width * scale * ratio);
        outline.height = Math.round(height * scale * ratio);
        drawLights();
    }

    function drawLights() {
        const {levels, fill, colour, scale: drawn} = panelState.opening.looks.light;
        const [width, height] = panelState.opening.drawing;
        const outline = part("outline"), context = outline.getContext("2d");
        const scale = outline.width / width;
        context.setTransform(scale, 0, 0, scale, 0, 0);
        context.fillStyle = "#fff";
        context.fillRect(0, 0, width, height);
        context.font = `bold ${Math.round(13 / drawn)}px sans-serif`;
        context.textAlign = "center";
        context.textBaseline = "middle";
        panelState.opening.controls.forEach((control, index) => {
            const [, , boxWidth, boxHeight] = control.place, [x, y] = panelState.places[index];
            const level = panelState.levels[index];
            if (level && !control.form) {
                context.globalAlpha = fill * level / levels;
                context.fillStyle = colour;
                context.fillRect(x, y, boxWidth, boxHeight);
                context.globalAlpha = 1;
            }
            context.lineWidth = (level ? 2 : 1) / scale;
            context.strokeStyle = level ? colour : "#a0a0a0";
            context.strokeRect(x, y, boxWidth, boxHeight);
            if ((level && !control.form) || control.timer)
                drawLabel(context, control, x, y);
        });
    }

    // A control's label within its own box, so that two labels never run together: its
    // title where that fits ("Image7 – Huhn 7"), else its name, squeezed to the box at
    // worst.
    function drawLabel(context, control, x, y) {
        const [, , width, height] = control.place, room = width - 4 / (part("outline").width / panelState.opening.drawing[0]);
        const text = context.measureText(control.title).width <= room ? control.title : control.name;
        context.fillStyle = "#000";
        context.fillText(text, x + width / 2, y + height / 2, Math.max(room, 1));
    }

    // Holding, going on, stepping and "Auswahl aufheben" show the code of the events again.
    for (const command of ["hold", "resume", "step"])
        part(command).addEventListener("click", () => panelState.side.command(command));
    part("unselect").addEventListener("click", () => panelState.side.command("select -1"));
    part("show-places").addEventListener("change", change => {
        part("places").hidden = !change.target.checked;
        panelState.side.command(change.target.checked ? "places" : "no places");
    });
    part("show-origin").addEventListener("change", change => {
        part("origin").hidden = !change.target.checked;
        if (change.target.checked && panelState.opening) {
            drawLights();
            lookAtLights();
        }
    });
    part("save").addEventListener("click", () => {
        const saved = document.createElement("a");
        // The game's bytes, copied before the game runs on.
        const bytes = panelState.side.csv().slice();
        saved.href = URL.createObjectURL(new Blob([bytes], {type: "text/csv;charset=utf-8"}));
        saved.download = "ereignisse.csv";
        saved.click();
        setTimeout(() => URL.revokeObjectURL(saved.href), 1000);
    });
})();
