"""The trace-table exercise of a run of n, worked out from the listing alone, for the tests that fill
it in through the page and the real window: each question's kind ("cell" or "line"), its right
answer, and the grid row and column of a cell (None for i after the last number)."""


def exercise_answers(n):
    asked, row, listed = [], 1, True
    for i in range(1, n + 1):
        if listed:
            asked.append(("cell", i, row, 0))
        asked.append(("line", 3, None, None))
        counted = divisors = 0
        rest = i
        while rest > 0:
            digit, rest = rest % 10, rest // 10
            counted += 1
            divisors += 1 if digit != 0 and i % digit == 0 else 0
            asked += [("cell", digit, row, 1), ("cell", counted, row, 2), ("cell", divisors, row, 3)]
            asked.append(("line", 3 if rest > 0 else 8, None, None))
            row += 1
        listed = counted == divisors
        asked.append(("line", 9 if listed else 1 if i < n else 10, None, None))
    if listed:
        asked.append(("cell", 0, None, None))
    return asked
